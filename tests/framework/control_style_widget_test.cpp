#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

#include "framework/gui/ControlStyle.h"
#include "support/QtPrint.h"

namespace {

QString shownTooltip(const QWidget& control) {
    QTextDocument shown;
    shown.setHtml(control.toolTip());
    return shown.toPlainText();
}

TEST(HelpTagTest, LongTextsAreCutWithAnEllipsisAndReadBackWhole) {
    using framework::kHelpTagMaxCharacters;
    using framework::kHelpTagMaxLines;
    const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two UTF-16 units
    const QString ellipsis(QChar(0x2026));
    const QString line = QStringLiteral("line\n");
    struct Case {
        const char* what;
        QString text, shown;
    };
    const Case cases[] = {
        {"short", "Tip", "Tip"},
        {"at the limit", QString(kHelpTagMaxCharacters, 'x'), QString(kHelpTagMaxCharacters, 'x')},
        {"one over", QString(kHelpTagMaxCharacters + 1, 'x'), QString(kHelpTagMaxCharacters, 'x') + ellipsis},
        {"very long", QString(100000, 'x'), QString(kHelpTagMaxCharacters, 'x') + ellipsis},
        {"emoji at the limit", grin.repeated(kHelpTagMaxCharacters), grin.repeated(kHelpTagMaxCharacters)},
        {"emoji one over", grin.repeated(kHelpTagMaxCharacters + 1), grin.repeated(kHelpTagMaxCharacters) + ellipsis},
        {"lines at the limit", line.repeated(kHelpTagMaxLines - 1) + "end", line.repeated(kHelpTagMaxLines - 1) + "end"},
        {"too many lines", line.repeated(1000), line.repeated(kHelpTagMaxLines - 1) + "line" + ellipsis},
    };
    for (const Case& c : cases) {
        QWidget control;
        framework::SetHelpTag(&control, c.text);
        EXPECT_EQ(shownTooltip(control), c.shown) << c.what;
        EXPECT_EQ(framework::HelpTag(&control), c.text) << c.what;
    }
}

// The height of the tip as the desktop shows it.
int shownTooltipHeight(const QString& text) {
    QWidget control;
    framework::SetHelpTag(&control, text);
    QToolTip::showText(QPoint(100, 100), control.toolTip());
    int height = -1;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible()) height = w->height();
    QToolTip::hideText();
    return height;
}

TEST(HelpTagTest, ShortLinesShowUnbrokenLongOnesWrap) {
    const int oneLine = shownTooltipHeight("x");
    const int threeLines = shownTooltipHeight("x\ny\nz");
    ASSERT_GT(oneLine, 0);
    ASSERT_GT(threeLines, oneLine);
    EXPECT_EQ(shownTooltipHeight("Send mail to info@pendrake.example"), oneLine);
    EXPECT_EQ(shownTooltipHeight("Open the maker's home page in your browser, <not> as markup & co"), oneLine);
    EXPECT_EQ(shownTooltipHeight(QString(framework::kHelpTagUnbrokenCharacters / 2, 'w') + " " +
                                 QString(framework::kHelpTagUnbrokenCharacters / 2 - 1, 'w')),
              oneLine);
    EXPECT_EQ(shownTooltipHeight("Error: Socket error 4\nsecond line of it\nand a third"), threeLines);
    EXPECT_GT(shownTooltipHeight(QString("word ").repeated(framework::kHelpTagUnbrokenCharacters / 5 + 1)), oneLine);
}

TEST(ControlColoursTest, ADisabledControlKeepsThePalettesDisabledColoursUnlessAsked) {
    const QPalette desktop = QApplication::palette();
    QWidget field;
    framework::SetTextColor(&field, Qt::red);
    framework::SetBackgroundColor(&field, Qt::yellow);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        EXPECT_EQ(field.palette().color(group, QPalette::Text), QColor(Qt::red));
        EXPECT_EQ(field.palette().color(group, QPalette::Base), QColor(Qt::yellow));
    }
    EXPECT_EQ(field.palette().color(QPalette::Disabled, QPalette::Text), desktop.color(QPalette::Disabled, QPalette::Text));
    EXPECT_EQ(field.palette().color(QPalette::Disabled, QPalette::Base), desktop.color(QPalette::Disabled, QPalette::Base));

    framework::SetTextColor(&field, Qt::blue, true);
    framework::SetBackgroundColor(&field, Qt::green, true);
    EXPECT_EQ(field.palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::blue));
    EXPECT_EQ(field.palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::green));

    // Back to the palette, and following it.
    framework::UsePaletteColors(&field);
    EXPECT_EQ(field.palette().color(QPalette::Active, QPalette::Text), desktop.color(QPalette::Active, QPalette::Text));
    EXPECT_EQ(field.palette().color(QPalette::Disabled, QPalette::Base), desktop.color(QPalette::Disabled, QPalette::Base));
    QWidget parent;
    QPalette own;
    own.setColor(QPalette::Text, Qt::magenta);
    parent.setPalette(own);
    field.setParent(&parent);
    EXPECT_EQ(field.palette().color(QPalette::Active, QPalette::Text), QColor(Qt::magenta));
    field.setParent(nullptr);
}

}  // namespace
