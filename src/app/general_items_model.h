#pragma once
// State of the general-items window as plain data (filled in with that window).
struct GeneralItemsModel {};
