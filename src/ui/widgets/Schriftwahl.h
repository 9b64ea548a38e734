#pragma once

#include "ui/Dialogs.h"
#include <QFont>

// A font as the font dialog reports it, and back.
QFont SchriftAus(const FontChoice& wahl);
FontChoice WahlAus(const QFont& schrift);
