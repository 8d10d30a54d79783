#pragma once

#include "model/Roles.h"
#include "model/ShopData.h"

/// Stocking and buying. `role` is the current character, and a slot one of its eight.
namespace shop {

/// The stones that a restock out of turn costs.
inline constexpr int kRestockPrice = 50;

enum class Offer { ForSale, SoldOut, TooDear, BagFull };

/// The row of the goods table that a slot holds; the empty row 0 for one outside the table.
int rowIn(const Roles& role, int slot);
const ShopData& goodsIn(const Roles& role, int slot);

/// Draws new goods for every slot, none of them sold.
void restock(Roles& role);
/// Whether the character has the stones for a restock out of turn.
bool canPayForRestock(Roles& role);
void payForRestock(Roles& role);

/// Whether the character can buy a slot's goods, or else why not.
Offer offerIn(Roles& role, int slot);
/// Pays one price, the coins if they suffice, and delivers. False, with nothing changed, unless
/// the goods are for sale.
bool buy(Roles& role, int slot);

}  // namespace shop
