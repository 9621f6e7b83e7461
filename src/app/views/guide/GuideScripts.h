#pragma once

#include "app/views/guide/GuideRecord.h"

/// The steps of the forced guides, each named after its guide's tag.
namespace GuideScripts {

using Script = std::vector<GuideStep>;

Script welcome();
Script strongthen();
Script hero();
Script skill();
Script heroRecruit();
Script turnTable();
Script qihun();
Script equipItem_1();
Script equipItem_2();
Script resolveItem_1();
Script switch_attack();
Script artifact();

}  // namespace GuideScripts
