#pragma once
#include <QString>
#include <array>
#include <functional>

#include "story/location_triple.h"
#include "world/map_models.h"

class QGridLayout;
namespace framework {
class dialog;
}

// The three places of a three-part location as its editors show them: for
// the palace or room, the city or village and the world map, a read-only
// coordinate, a disabled map list and a "从地图选择" button that picks the
// place on the map editor. A place changes only through such a pick.
class place_rows {
public:
    enum place_t { palace, city, world };
    struct ids_t {
        int coord;
        int map;
        int pick;
    };

    // `marker` labels the place on the map while it is picked.
    place_rows(framework::dialog& owner, const map_models_t& models, QString marker, const std::array<ids_t, 3>& ids);

    // Makes the controls and lays them out from `row` of `grid`: label,
    // coordinate, map list, button.
    void add_to(QGridLayout* grid, int row, const std::array<QString, 3>& labels);
    // The palace and city lists get every map; the world list every map too,
    // or only the two world maps.
    void fill_maps(bool every_world_map);
    // Each "从地图选择" runs `handler` with its place.
    void on_pick(const std::function<void(place_t)>& handler);

    void show(const nes::location_triple_t& p);
    // Opens the map editor on the place as its controls hold it. After a
    // pick the controls and `p` hold the picked coordinate and map, and true
    // is returned; closing the map editor changes nothing.
    bool pick(place_t which, nes::location_triple_t& p);

private:
    framework::dialog& owner_;
    map_models_t models_;
    QString marker_;
    std::array<ids_t, 3> ids_;
};
