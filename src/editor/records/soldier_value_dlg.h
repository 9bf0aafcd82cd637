#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/dialog.h"

// A list of numbers with one value box: the fixed and floating troop
// strengths and the experience table. The value box follows the list's
// selection (keyboard or mouse) and stores into the selected row as the user
// types; OK checks the box and saves the model.
class SoldierValueDlg : public framework::dialog {
public:
    struct layout_t {
        int template_id;
        QString caption;
        QString key_header;
        QString value_header;
        QString label;
    };
    // What the dialog edits: one row per key, in order.
    struct binding_t {
        std::vector<std::pair<int, QString>> rows;  // key, first cell
        std::function<std::uint32_t&(int key)> value;
        std::uint32_t max = 0;
        std::function<void()> save;
    };

    bool OnInitDialog() override;
    void DoDataExchange(framework::data_exchange& dx) override;
    void OnOK() override;

protected:
    SoldierValueDlg(const layout_t& layout, QWidget* parent);
    // Called by the derived dialog once its model exists.
    void bind(binding_t binding) { binding_ = std::move(binding); }

private:
    void OnSelectionChanged(int key);
    void OnEnChangeValue();

    binding_t binding_;
    int key_ = -1;  // the selected row's key
};
