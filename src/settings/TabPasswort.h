#pragma once

#include <QWidget>

class Dialogs;
class QCheckBox;
class QLineEdit;

// "&Password": the switch and the two boxes for a new password. The boxes never show the
// stored password: they open empty.
class TabPasswort : public QWidget {
    Q_OBJECT
public:
    TabPasswort(Dialogs& dialogs, QWidget* parent = nullptr);

    QCheckBox* chkPasswort = nullptr;
    QLineEdit* txtPasswort = nullptr;
    QLineEdit* txtPasswortWiederholung = nullptr;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void txtPasswortWiederholungLostFocus();

    Dialogs& dialogs_;
};
