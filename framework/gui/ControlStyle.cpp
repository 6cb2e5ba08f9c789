#include "framework/gui/ControlStyle.h"

#include <QApplication>
#include <QPalette>
#include <QTextDocument>
#include <QWidget>

namespace framework {

namespace {
const char* const kHelpTagProperty = "obrelixHelpTag";
}

void SetHelpTag(QWidget* control, const QString& text) {
    control->setProperty(kHelpTagProperty, text);
    // Rich text with the text escaped: Qt would otherwise guess markup from the text itself.
    control->setToolTip(text.isEmpty() ? QString() : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
}

QString HelpTag(const QWidget* control) { return control->property(kHelpTagProperty).toString(); }

QFont SystemFont(qreal pointSize) {
    QFont font = QApplication::font();
    if (pointSize > 0) font.setPointSizeF(pointSize);
    return font;
}

QFont NamedFont(const QString& family, qreal pointSize) {
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void SetTextColor(QWidget* control, const QColor& color) {
    QPalette palette = control->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, color);
        palette.setColor(group, QPalette::Text, color);
        palette.setColor(group, QPalette::ButtonText, color);
    }
    control->setPalette(palette);
}

void SetBackgroundColor(QWidget* control, const QColor& color) {
    QPalette palette = control->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, color);
    control->setPalette(palette);
}

}  // namespace framework
