#include "sale/ModaleFenster.h"

#include "sale/frmInfo.h"
#include "settings/frmEinstellungen.h"

ModaleFenster::ModaleFenster(ZentralModul& daten, Services& services)
    : daten_(daten), services_(services) {}

void ModaleFenster::EinstellungenZeigen() {
    frmEinstellungen fenster(daten_, services_, hauptfenster_, hauptfenster_.fenster);
    fenster.exec();
    zurueck();
}

void ModaleFenster::InfoZeigen() {
    frmInfo info(hauptfenster_.fenster);
    info.exec();
    zurueck();
}

void ModaleFenster::zurueck() const {
    if (hauptfenster_.fenster)
        hauptfenster_.fenster->activateWindow();
}
