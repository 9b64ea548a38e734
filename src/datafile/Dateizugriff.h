#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// The bytes of a file, or why they cannot be had. No file at all reads as empty, so that a
// first save creates it.
struct Dateiinhalt {
    QByteArray bytes;
    QString fehler; // empty when the read worked

    bool gelesen() const { return fehler.isEmpty(); }
};
Dateiinhalt DateiLesen(const QString& pfad);

// Replaces the file at `pfad` with `bytes` in one step: a temporary file in the same folder is
// written and forced to disk, then renamed over the old one, so a crash or power cut at any
// moment leaves either the old or the new file whole. The reason when it failed (the old file
// is then untouched), nothing when it worked.
std::optional<QString> DateiErsetzen(const QString& pfad, const QByteArray& bytes);

// The steps of a replace, in their order.
enum class Ersetzschritt { Anlegen, Schreiben, Sichern, Umbenennen };

// While one exists, every replace calls its function before each step; a reason it returns makes
// that step fail with it. Tests use it to make a write fail, or throw from it to stop a save half
// way as a crash would.
class Ersetzstoerung {
public:
    using Funktion = std::function<std::optional<QString>(Ersetzschritt)>;
    explicit Ersetzstoerung(Funktion funktion);
    ~Ersetzstoerung();
    Ersetzstoerung(const Ersetzstoerung&) = delete;
    Ersetzstoerung& operator=(const Ersetzstoerung&) = delete;
};
