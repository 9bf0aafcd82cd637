/*
 * Declares the stratagem-book editor, which holds its own plot_book_table_t loaded from the image
 * and edits it through a report list and three code combos; OK writes the table back.
 */
#pragma once
#include <vector>

#include "framework/dialog.h"
#include "records/plot.h"
#include "records/plot_book_table.h"

namespace nes {
class rom_t;
class text_codec_t;
}

// The eight stratagem books: what each teaches, its category and its target.
class GoodsSpecialDlg : public framework::dialog {
public:
    static constexpr int template_number = 377;
    enum : int { IDC_PLOT = 1008, IDC_MODE = 1009, IDC_RANGE = 1010, IDC_BOOKS = 1017 };

    GoodsSpecialDlg(nes::rom_t& image, const nes::text_codec_t& codec, const std::vector<nes::plot_t>& plots,
                    QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;

private:
    void show_book(int book);
    void OnCbnSelchange();
    QString plot_text(std::uint8_t plot) const;
    void write_row(int book);

    const nes::text_codec_t& codec_;
    // Held by reference: the caller's plot list must outlive the dialog, and its index is a plot
    // code.
    const std::vector<nes::plot_t>& plots_;
    nes::plot_book_table_t books_;
};
