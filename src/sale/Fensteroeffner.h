#pragma once

// Opens the modal windows of the main window; each call returns when the window has closed.
class Fensteroeffner {
public:
    virtual ~Fensteroeffner() = default;
    virtual void EinstellungenZeigen() = 0;
    virtual void InfoZeigen() = 0;
};
