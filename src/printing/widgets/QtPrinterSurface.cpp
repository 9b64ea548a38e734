#include "printing/widgets/QtPrinterSurface.h"

// Placeholder until the printer surface lands.
QtPrinterSurface::QtPrinterSurface(QString pdfOrdner) : pdfOrdner_(std::move(pdfOrdner)) {}
QtPrinterSurface::~QtPrinterSurface() = default;
void QtPrinterSurface::setFontName(const QString&) {}
void QtPrinterSurface::setFontSize(int) {}
void QtPrinterSurface::setScaleMode(int unitCode) {
    unit_ = unitCode;
}
int QtPrinterSurface::scaleMode() const {
    return unit_;
}
double QtPrinterSurface::currentX() const {
    return x_;
}
void QtPrinterSurface::setCurrentX(double x) {
    x_ = x;
}
double QtPrinterSurface::currentY() const {
    return y_;
}
void QtPrinterSurface::setCurrentY(double y) {
    y_ = y;
}
double QtPrinterSurface::textWidth(const QString&) {
    return 0;
}
double QtPrinterSurface::textHeight(const QString&) {
    return 0;
}
void QtPrinterSurface::print(const QString&) {}
void QtPrinterSurface::print(const QString&, const QString&) {}
void QtPrinterSurface::setCopies(int16_t) {}
void QtPrinterSurface::setPaperSize(int) {}
void QtPrinterSurface::endDoc() {}
QString QtPrinterSurface::printerName() const {
    return printerName_;
}
void QtPrinterSurface::setPrinterName(const QString& name) {
    printerName_ = name;
}
