#pragma once
// The garage's car shop. Keeps the per-car buttons in step with the stored money and ownership
// every frame, buys cars, puts one car on show at a time, and records the chosen car twice: its
// index under "CocheActivar" for the race controller and its template in PlayerStorage for
// spawners. Car index 0 (car 1) is always owned; cars 2 to 8 are sold at `carsPrices`.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class PlayerSelector : public engine::Component {
  public:
    PlayerSelector();

    std::vector<engine::Prefab> carsListPrefabs;
    engine::RefArray<engine::Text> carsPricesText;
    std::vector<int32_t> carsPrices;
    engine::RefArray<engine::Button> carsButtons;
    engine::RefArray<engine::Button> buyCarsButtons;
    int32_t moneyAmountInt = 0;
    engine::RefArray<engine::Button> playedCarButton;
    engine::RefArray<engine::GameObject> uiCars;
    int32_t isCar02Sold = 0;
    int32_t isCar03Sold = 0;
    int32_t isCar04Sold = 0;
    int32_t isCar05Sold = 0;
    int32_t isCar06Sold = 0;
    int32_t isCar07Sold = 0;
    int32_t isCar08Sold = 0;
    engine::RefArray<engine::GameObject> carsUI;

    void start() override;
    void update() override;

    void Select(int index);
    void ViewCar(int index);
    void buyCar02() { buyCar(1); }
    void buyCar03() { buyCar(2); }
    void buyCar04() { buyCar(3); }
    void buyCar05() { buyCar(4); }
    void buyCar06() { buyCar(5); }
    void buyCar07() { buyCar(6); }
    void buyCar08() { buyCar(7); }

  private:
    // The ownership field of car index 1..7 (isCar02Sold for 1, ...).
    int32_t& soldField(size_t carIndex);
    void buyCar(size_t carIndex);
};

}  // namespace game
