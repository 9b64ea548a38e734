#include "datafile/StatistikReset.h"

// Placeholder until the statistics reset lands.
void StatistikZuruecksetzen(Dialogs&, SystemServices&, const QString&) {}
