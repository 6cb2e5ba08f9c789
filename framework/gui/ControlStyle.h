#pragma once
#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace framework {

// Tooltips never render markup: whatever text arrives is shown as written. HelpTag reads back
// the text as it was given.
void SetHelpTag(QWidget* control, const QString& text);
QString HelpTag(const QWidget* control);

// The desktop's user-interface font, at the given point size or at its own size (0).
QFont SystemFont(qreal pointSize = 0);

// A font by family and size; fontconfig substitutes a metric-compatible face when the family is
// missing.
QFont NamedFont(const QString& family, qreal pointSize);

void SetTextColor(QWidget* control, const QColor& color);
void SetBackgroundColor(QWidget* control, const QColor& color);

}  // namespace framework
