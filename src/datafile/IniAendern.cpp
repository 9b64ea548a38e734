#include "datafile/IniAendern.h"

#include "datafile/Dateizugriff.h"

std::optional<QString> IniAendern(const QString& pfad,
                                  const std::function<void(IniDatei&)>& aenderungen) {
    const Dateiinhalt alt = DateiLesen(pfad);
    if (!alt.gelesen())
        return alt.fehler;
    IniDatei ini(alt.bytes);
    aenderungen(ini);
    return DateiErsetzen(pfad, ini.inhalt());
}

QString Schreibfehlertext(const QString& pfad, const QString& grund) {
    return QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden.\r\nGrund: %2\r\n"
                          "Die Datei ist unverändert.")
        .arg(pfad, grund);
}
