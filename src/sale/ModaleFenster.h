#pragma once

#include "register/ZentralModul.h"
#include "sale/Fensteroeffner.h"
#include "sale/Hauptfenster.h"
#include "ui/Services.h"

// Opens the settings window and the about box modally over the main window.
class ModaleFenster : public Fensteroeffner {
public:
    ModaleFenster(ZentralModul& daten, Services& services);

    // The main window the windows belong to; set once it exists.
    void setHauptfenster(const Hauptfenster& hauptfenster) { hauptfenster_ = hauptfenster; }

    void EinstellungenZeigen() override;
    void InfoZeigen() override;

private:
    void zurueck() const;

    ZentralModul& daten_;
    Services& services_;
    Hauptfenster hauptfenster_;
};
