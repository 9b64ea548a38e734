#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// The text of an INI file held in memory, read and changed by section and key the way the
// private-profile functions do it, so that files written on either side read alike:
// - section and key names match ignoring the case of the letters A-Z;
// - a read drops the blanks around a value and one pair of enclosing quotes, returns at most
//   `platz - 1` characters, and gives the empty text for an absent key; a line without "="
//   never matches; of two equal keys the first wins;
// - a write changes only its key's line, adds a missing key after the last entry of its section
//   and a missing section at the end, and keeps every other line as it was.
// The file is Windows-1252 with CR LF line ends; LF alone and a UTF-8 byte-order mark read too.
class IniDatei {
public:
    static constexpr int Platz = 50;

    IniDatei() = default;
    explicit IniDatei(const QByteArray& inhalt);

    QString lesen(const QString& abschnitt, const QString& schluessel, int platz = Platz) const;
    // Line breaks in any of the three texts are dropped: a value must never start a new line,
    // which would add a key or a section.
    void schreiben(const QString& abschnitt, const QString& schluessel, const QString& wert);

    QByteArray inhalt() const;

private:
    struct Zeile {
        QString text;
        std::optional<QString> schluessel; // case-folded; none for a line without an entry
    };
    struct Abschnitt {
        std::optional<QString> name; // case-folded; none for the lines before the first section
        std::vector<Zeile> zeilen;   // the first one is the section's own line
    };

    // The line of the first entry with that key in a section of that name.
    template <typename Self>
    static auto finden(Self& self, const QString& abschnitt, const QString& schluessel)
        -> decltype(&self.abschnitte_.front().zeilen.front());

    std::vector<Abschnitt> abschnitte_{Abschnitt{}};
};
