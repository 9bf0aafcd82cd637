#pragma once
#include <QString>

class QGroupBox;

namespace framework {

class dialog;

// Lays out the controls of a list pair in a group box: the members' list on
// the left, ">>" over "<<" between, the candidates' list on the right. The
// two lists (unsorted) and the buttons are registered under their ids.
QGroupBox* add_list_pair_box(dialog& d, const QString& title, int members_id, int remove_id, int add_id,
                             int candidates_id);

} // namespace framework
