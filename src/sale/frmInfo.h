#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The about box.
class frmInfo : public QDialog {
    Q_OBJECT
public:
    explicit frmInfo(QWidget* parent = nullptr);

private:
    QLabel* Label1 = nullptr;
    QPushButton* cmdOk = nullptr;
};
