#pragma once

class Features;

void installLogin(Features& features);
