#pragma once
#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace framework {

// Tooltips never render markup: whatever text arrives is shown as written. A long text is cut
// with an ellipsis (at kHelpTagMaxCharacters characters or kHelpTagMaxLines lines), so the tip
// stays smaller than the screen. Lines of up to kHelpTagUnbrokenCharacters characters show
// unbroken, longer ones wrap. HelpTag reads back the text as it was given.
inline constexpr int kHelpTagMaxCharacters = 150;
inline constexpr int kHelpTagMaxLines = 5;
inline constexpr int kHelpTagUnbrokenCharacters = 80;
void SetHelpTag(QWidget* control, const QString& text);
QString HelpTag(const QWidget* control);

// The desktop's user-interface font, at the given point size or at its own size (0).
QFont SystemFont(qreal pointSize = 0);

// A font by family and size; fontconfig substitutes a metric-compatible face when the family is
// missing.
QFont NamedFont(const QString& family, qreal pointSize);

// Colours of an enabled control. A disabled one keeps the palette's disabled colours, so it looks
// disabled, unless alsoDisabled asks for the same colour in that state too.
void SetTextColor(QWidget* control, const QColor& color, bool alsoDisabled = false);
void SetBackgroundColor(QWidget* control, const QColor& color, bool alsoDisabled = false);

// Black for a caption, as designed on a light background; the dark appearance takes the palette's
// text colour instead, so the caption stays readable.
QColor CaptionBlack();

// Forgets the colours set on the control: it shows the palette's and follows the palette's changes.
void UsePaletteColors(QWidget* control);

}  // namespace framework
