/*
 * Fills a character's shop slots with random rows of the goods table and sells them. `offerIn`
 * gives the verdict and `buy` acts on it, so what is shown and what is sold follow the same tests.
 * The slots and their sold flags are kept in `Roles`.
 */
#include "rules/shop/Shop.h"

#include "engine/core/Log.h"
#include "model/Config.h"
#include "model/Numbers.h"
#include "model/Random.h"

namespace shop {
namespace {

constexpr int kDrawRange = 1000;

// A price of 0 means that the goods are not sold for that currency, not that they are free.
bool covers(int balance, int price) {
    return price != 0 && balance >= price;
}

void deliver(Roles& role, const ShopData& goods) {
    const int item = goods.iEquipmentID;
    // Shards go to the character's counters instead of the bag, at the item's distance from the
    // first shard id.
    if (item >= items::kFirstShard && item <= items::kLastShard) {
        int& shards = role.vecShuiJingNum[item - items::kFirstShard];
        shards = reduced(shards, negated(goods.iNum));
    } else {
        role.addEquipment(item, goods.iNum);
    }
}

}  // namespace

int rowIn(const Roles& role, int slot) {
    const int row = role.vecShopID[slot];
    return row >= 1 && row <= ShopData::kLastRow ? row : 0;
}

const ShopData& goodsIn(const Roles& role, int slot) {
    return Config::getInstance()->aShopData[rowIn(role, slot)];
}

void restock(Roles& role) {
    for (int& row : role.vecShopID) {
        engine::log::debug("sizeShop %lu", ShopData::kLastRow + 1);
        // Adding 1 after the remainder skips the empty row 0. Slots draw independently, so goods
        // can repeat.
        row = rng::scaled(kDrawRange) % ShopData::kLastRow + 1;
    }
    role.vecShopIDisSale.fill(false);
}

bool canPayForRestock(Roles& role) {
    return role.getStone() >= kRestockPrice;
}

void payForRestock(Roles& role) {
    role.addStone(kRestockPrice);
}

Offer offerIn(Roles& role, int slot) {
    if (role.vecShopIDisSale[slot]) return Offer::SoldOut;
    const ShopData& goods = goodsIn(role, slot);
    if (!covers(role.getCoin(), goods.iCoinPrice) && !covers(role.getStone(), goods.iStonePrice)) {
        return Offer::TooDear;
    }
    // Goods that find a stack need no free slot.
    const bool fits = role.findStack(goods.iEquipmentID) || role.freeBagSlots() > 0;
    return fits ? Offer::ForSale : Offer::BagFull;
}

bool buy(Roles& role, int slot) {
    if (offerIn(role, slot) != Offer::ForSale) return false;
    const ShopData& goods = goodsIn(role, slot);
    engine::log::debug("要购买的商品信息: id:%d ,物品id:%d,商品名:%s,商品数量:%d,商品价格:%d",
                       goods.iid, goods.iEquipmentID, goods.sName, goods.iNum, goods.iCoinPrice);
    // At a price of 300 coins or 5 stones, a character with 200 coins and 8 stones pays the
    // stones. `offerIn` has made sure that one of the two suffices.
    if (covers(role.getCoin(), goods.iCoinPrice)) {
        role.addCoin(goods.iCoinPrice);
    } else {
        role.addStone(goods.iStonePrice);
    }
    deliver(role, goods);
    role.vecShopIDisSale[slot] = true;
    return true;
}

}  // namespace shop
