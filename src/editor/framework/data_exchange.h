#pragma once
#include <QString>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

class QWidget;

namespace framework {

class dialog;

// Moves values between a dialog's members and its controls, in the direction
// UpdateData asked for. Saving stops at the first field that refuses its text:
// the range message is shown, that field gets the focus, its member keeps its
// value, and UpdateData returns false. Loading never fires the controls'
// change signals. A number or fraction field that still shows the text that
// loading put there is not read back: its member keeps its value, so what the
// field cannot show exactly stays as it was.
class data_exchange {
public:
    data_exchange(dialog& owner, bool save);

    bool saving() const { return save_; }
    bool failed() const { return failed_; }

    // Decimal integer in an edit box, refused outside [min, max].
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    void number(int id, T& value, long long min = std::numeric_limits<T>::min(),
                long long max = static_cast<long long>(std::numeric_limits<T>::max())) {
        long long v = static_cast<long long>(value);
        if (integer(id, v, min, max)) value = static_cast<T>(v);
    }
    void byte(int id, std::uint8_t& value, int min = 0, int max = 0xFF) { number(id, value, min, max); }
    void word(int id, std::uint16_t& value, int min = 0, int max = 0xFFFF) { number(id, value, min, max); }

    // A fraction shown with a fixed number of decimals ("%.2f"), refused outside [min, max].
    void real(int id, double& value, int decimals, double min, double max);
    // A fraction shown with up to `max_decimals` decimals, trailing zeros
    // dropped (a binary fraction such as v / 256 shows exactly).
    void exact_real(int id, double& value, int max_decimals, double min, double max);

    // A divisor n shown as the rate 1/n with `decimals` decimals (an empty
    // box for 0, which has no rate). An edited rate is refused outside
    // [min, max] and becomes the integer part of 1 / rate; an unedited box
    // keeps the divisor, which its rounded rate could not give back.
    void reciprocal(int id, std::uint8_t& divisor, int decimals, double min, double max);

    // Text of an edit box (one or several lines) or a static text.
    void text(int id, QString& value);
    void text(int id, std::string& utf8);

    void check(int id, bool& value);
    // The index of the checked button among `ids`, -1 for none.
    void radio(std::initializer_list<int> ids, int& index);
    // A combo's selection by item data (codes); saving leaves the member alone
    // while nothing is selected. A code_combo shows a placeholder for a value
    // that no item has.
    template <std::integral T>
    void combo_data(int id, T& code) {
        long long v = static_cast<long long>(code);
        if (combo_code(id, v)) code = static_cast<T>(v);
    }
    // A combo's selection by position; -1 for none.
    void combo_index(int id, int& index);
    // A slider's or up-down's position.
    void position(int id, int& value);

private:
    bool integer(int id, long long& value, long long min, long long max);
    void fraction(int id, double& value, const QString& shown, double min, double max);
    bool combo_code(int id, long long& code);
    void refuse(QWidget* field, const QString& message);
    bool active() const { return !failed_; }

    dialog& owner_;
    bool save_;
    bool failed_ = false;
};

} // namespace framework
