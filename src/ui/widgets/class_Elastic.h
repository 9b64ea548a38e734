#pragma once

#include <QWidget>
#include <optional>

// Scales every control of a window in proportion to the window's size, always from the
// layout captured by Init.
class class_Elastic {
public:
    void Init(QWidget* frm, std::optional<int> nWindState = std::nullopt);
    void FormResize(QWidget* frm);
};
