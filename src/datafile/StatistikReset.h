#pragma once

#include <QString>

class Dialogs;
class SystemServices;

// Sets the statistics in daten.ini at `pfad` to zero after asking, then ends the program.
void StatistikZuruecksetzen(Dialogs& dialogs, SystemServices& system, const QString& pfad);
