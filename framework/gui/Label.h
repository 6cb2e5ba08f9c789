#pragma once
#include <QLabel>

#include "framework/gui/MouseReporting.h"

namespace framework {

// A one-line label that shows its text as plain text and reports the mouse.
class Label : public MouseReporting<QLabel> {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    void SetUnderline(bool underline);
};

}  // namespace framework
