/*
 * Builds a group box holding one horizontal row: the members' list, a column with ">>" over "<<"
 * centred between two stretches, and the candidates' list. Each control is created through the
 * dialog's add_list and add_button under the ids the caller passes.
 */
#include "framework/list_pair_box.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/dialog.h"

namespace framework {

QGroupBox* add_list_pair_box(dialog& d, const QString& title, int members_id, int remove_id, int add_id,
                             int candidates_id) {
    auto* box = new QGroupBox(title, &d);
    auto* row = new QHBoxLayout(box);
    row->addWidget(d.add_list(members_id));
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(d.add_button(remove_id, QStringLiteral(">>")));
    buttons->addWidget(d.add_button(add_id, QStringLiteral("<<")));
    buttons->addStretch();
    row->addLayout(buttons);
    row->addWidget(d.add_list(candidates_id));
    return box;
}

} // namespace framework
