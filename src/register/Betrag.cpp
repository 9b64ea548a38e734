#include "register/Betrag.h"

#include <QLocale>

QString Zahltext(int64_t zahl) {
    const QString ziffern = QString::number(zahl);
    return zahl < 0 ? ziffern : QLatin1Char(' ') + ziffern;
}

QString Zahltext(double zahl) {
    const QString ziffern = QString::number(zahl, 'g', 15);
    return zahl < 0 ? ziffern : QLatin1Char(' ') + ziffern;
}

QString Betragstext(int64_t cents) {
    const QString t = Zahltext(cents);
    return t.left(t.size() - 2) + QLatin1Char(',') + t.right(2);
}

QString FormatBetrag(const QString& text) {
    return Betragstext(text.trimmed().toLongLong());
}

QString Waehrungstext(double cents) {
    return QLocale().toCurrencyString(cents / 100.0);
}
