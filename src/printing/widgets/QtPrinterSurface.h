#pragma once

#include "ui/PrinterSurface.h"
#include <QString>

// The system's printer as a PrinterSurface; without an installed printer every document
// becomes a PDF file in `pdfOrdner`.
class QtPrinterSurface : public PrinterSurface {
public:
    explicit QtPrinterSurface(QString pdfOrdner);
    ~QtPrinterSurface() override;

    void setFontName(const QString& name) override;
    void setFontSize(int points) override;
    void setScaleMode(int unitCode) override;
    int scaleMode() const override;
    double currentX() const override;
    void setCurrentX(double x) override;
    double currentY() const override;
    void setCurrentY(double y) override;
    double textWidth(const QString& text) override;
    double textHeight(const QString& text) override;
    void print(const QString& text) override;
    void print(const QString& first, const QString& second) override;
    void setCopies(int16_t copies) override;
    void setPaperSize(int code) override;
    void endDoc() override;
    QString printerName() const override;
    void setPrinterName(const QString& name) override;

private:
    QString pdfOrdner_;
    QString printerName_;
    int unit_ = EinheitTwips;
    double x_ = 0;
    double y_ = 0;
};
