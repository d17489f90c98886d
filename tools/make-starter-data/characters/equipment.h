#pragma once
// The heroine's equipment models: voviva\eqp\ribon01.mqo, yumi01.mqo and yumi02.mqo.
#include <string>

bool WriteHeroineEquipment(const std::string& folder);
