#include "framework/gui/ControlStyle.h"

#include <QApplication>
#include <QPalette>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>
#include <initializer_list>

#include "framework/gui/DarkMode.h"

namespace framework {

namespace {

const char* const kHelpTagProperty = "obrelixHelpTag";

// The text up to its limit in characters (code points) and lines, with "…" where it was cut.
QString CutForTooltip(const QString& text) {
    qsizetype characters = 0;
    int lines = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n') && ++lines > kHelpTagMaxLines) return text.left(i) + QChar(0x2026);
        if (text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()) continue;
        if (++characters > kHelpTagMaxCharacters) return text.left(i) + QChar(0x2026);
    }
    return text;
}

// Rich text with the text escaped: Qt would otherwise guess markup from the text itself. Qt
// wraps a rich-text tip into a narrow block, breaking even a short line in two, so lines short
// enough to read at a glance are kept whole; longer ones wrap.
QString TooltipHtml(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    const bool unbroken = std::all_of(lines.begin(), lines.end(), [](const QString& line) {
        return line.toUcs4().size() <= kHelpTagUnbrokenCharacters;
    });
    if (!unbroken) return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
    QStringList escaped;
    for (const QString& line : lines) escaped << line.toHtmlEscaped();
    return QStringLiteral("<p style=\"white-space:pre\">") + escaped.join(QStringLiteral("<br>")) +
           QStringLiteral("</p>");
}

}  // namespace

void SetHelpTag(QWidget* control, const QString& text) {
    control->setProperty(kHelpTagProperty, text);
    control->setToolTip(text.isEmpty() ? QString() : TooltipHtml(CutForTooltip(text)));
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

namespace {

void SetColor(QWidget* control, std::initializer_list<QPalette::ColorRole> roles, const QColor& color,
              bool alsoDisabled) {
    QPalette palette = control->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (group == QPalette::Disabled && !alsoDisabled) continue;
        for (QPalette::ColorRole role : roles) palette.setColor(group, role, color);
    }
    control->setPalette(palette);
}

}  // namespace

void SetTextColor(QWidget* control, const QColor& color, bool alsoDisabled) {
    SetColor(control, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, color, alsoDisabled);
}

void SetBackgroundColor(QWidget* control, const QColor& color, bool alsoDisabled) {
    SetColor(control, {QPalette::Base}, color, alsoDisabled);
}

QColor CaptionBlack() {
    return IsDarkMode() ? QApplication::palette().color(QPalette::WindowText) : QColor(0x00, 0x00, 0x00);
}

// A palette that sets no colour of its own: every role comes from the parent or the application.
void UsePaletteColors(QWidget* control) { control->setPalette(QPalette()); }

}  // namespace framework
