#include "ui/widgets/class_Elastic.h"

// Placeholder until window scaling lands: gives the window its starting size only.
void class_Elastic::Init(QWidget* frm, std::optional<int>) {
    frm->resize(11910 / 15, 7995 / 15);
}
void class_Elastic::FormResize(QWidget*) {}
