#include "RecordingPrinter.h"

#include <algorithm>

namespace {
const QString crlf = QStringLiteral("\r\n");
}

double RecordingPrinter::inEinheit(double mm) const {
    return unit_ == EinheitMillimeter ? mm : mm * 1440.0 / 25.4;
}

double RecordingPrinter::textWidth(const QString& text) {
    qsizetype breitest = 0;
    for (const QString& zeile : text.split(crlf))
        breitest = std::max(breitest, zeile.size());
    return inEinheit(zeichenbreiteMm * static_cast<double>(breitest));
}

double RecordingPrinter::textHeight(const QString& text) {
    return inEinheit(zeilenhoeheMm * static_cast<double>(text.count(crlf) + 1));
}

void RecordingPrinter::record(const QString& text, const QString& second, bool zweiTexte) {
    if (druckFehler) {
        const PlatformError fehler = *druckFehler;
        druckFehler.reset();
        throw fehler;
    }
    drucke.append({text, second, zweiTexte, font_, size_, unit_, x_, y_, dokumente});
    y_ += textHeight(text + second);
    x_ = 0;
}

void RecordingPrinter::print(const QString& text) {
    record(text, {}, false);
}

void RecordingPrinter::print(const QString& first, const QString& second) {
    record(first, second, true);
}

void RecordingPrinter::setPaperSize(int code) {
    if (abgelehntePapiergroessen.contains(code))
        throw PlatformError(FehlerNummer::UngueltigerWert,
                            QStringLiteral("Ungültiger Eigenschaftswert"));
    paperSize = code;
}

void RecordingPrinter::endDoc() {
    ++dokumente;
    x_ = 0;
    y_ = 0;
}

QStringList RecordingPrinter::zeilen(int dokument) const {
    QStringList ergebnis;
    for (const Druck& d : drucke)
        if (dokument < 0 || d.dokument == dokument)
            ergebnis += (d.text + d.zweiterText).split(crlf);
    return ergebnis;
}
