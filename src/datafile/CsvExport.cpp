#include "datafile/CsvExport.h"

// Placeholder until the CSV export lands.
void CSVAnzahlVerkauft(const ZentralModul&, DialogComponent&, Dialogs&) {}
void CSVUmsatzKassierer(const ZentralModul&, DialogComponent&, Dialogs&) {}
