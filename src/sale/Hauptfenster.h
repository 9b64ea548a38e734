#pragma once

#include <QPushButton>
#include <QWidget>
#include <array>

// The parts of the main window that the settings window labels, colours and gives the
// focus back to.
struct Hauptfenster {
    QWidget* fenster = nullptr;
    std::array<QPushButton*, 36> cmdArtikel{};
    std::array<QPushButton*, 14> cmdBedienung{};
};
