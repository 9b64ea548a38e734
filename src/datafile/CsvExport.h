#pragma once

#include "register/ZentralModul.h"

class Dialogs;
class DialogComponent;

// The statistics as CSV files at a path chosen in the save dialog; failures are shown.
void CSVAnzahlVerkauft(const ZentralModul& daten, DialogComponent& dialog, Dialogs& dialogs);
void CSVUmsatzKassierer(const ZentralModul& daten, DialogComponent& dialog, Dialogs& dialogs);
