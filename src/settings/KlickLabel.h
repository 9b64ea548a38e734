#pragma once

#include <QLabel>

// A framed label that reports a click.
class KlickLabel : public QLabel {
    Q_OBJECT
public:
    explicit KlickLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
