/*
 * Checks the hide-selection option of the multi-line text area by comparing grabbed images of the
 * widget. With the option on, a selection is drawn only while the area has the focus. With it off,
 * the selection shows even when the second field has the focus.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTextCursor>
#include <QVBoxLayout>

#include "framework/gui/ControlStyle.h"
#include "framework/gui/TextArea.h"
#include "framework/gui/TextField.h"

namespace {

TEST(TextAreaTest, HideSelectionShowsTheSelectionOnlyWithTheFocus) {
    QWidget window;
    auto* area = new framework::TextArea;
    auto* other = new framework::TextField;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(area);
    layout->addWidget(other);
    area->SetText("some selected words");
    area->SetHideSelection(true);
    window.show();
    // The window must be active for setFocus to give a widget the focus.
    QApplication::setActiveWindow(&window);

    auto select = [area](bool all) {
        QTextCursor cursor = area->textCursor();
        if (all)
            cursor.select(QTextCursor::Document);
        else
            cursor.clearSelection();
        area->setTextCursor(cursor);
    };
    auto looks = [area] { return area->grab().toImage(); };

    // Twice: the body's colours change with its option, and the selection stays hidden.
    for (const QColor text : {QColor(Qt::black), QColor(0x79, 0x79, 0x79)}) {
        // Each pass first sets another text colour, so the hiding is checked after the area's
        // colours change.
        framework::SetTextColor(area, text, true);
        other->setFocus();
        select(false);
        const QImage plain = looks();
        select(true);
        EXPECT_EQ(looks(), plain);
        EXPECT_TRUE(area->textCursor().hasSelection());  // still there for the focus to come back to

        area->setFocus();
        ASSERT_TRUE(area->hasFocus());
        const QImage focused = looks();
        select(false);
        // Clearing the selection changes the image only because the focused area does draw it.
        EXPECT_NE(looks(), focused);
    }

    area->SetHideSelection(false);
    other->setFocus();
    select(false);
    const QImage plain = looks();
    select(true);
    EXPECT_NE(looks(), plain);
}

}  // namespace
