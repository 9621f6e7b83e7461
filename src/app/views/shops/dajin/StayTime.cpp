/*
 * Turns an optional count of seconds into display text and colour, testing for absence first, then
 * for a negative value.
 */
#include "app/views/shops/dajin/StayTime.h"

#include "app/ConstColors.h"
#include "app/Format.h"

StayTimeText StayTimeText::of(std::optional<int64_t> leftStayTime) {
    if (!leftStayTime) return {"00:00:00", TextColor::cl_red};
    if (*leftStayTime < 0) return {"暂未开放", TextColor::cl_red};
    return {Time_sencondToDDHHMMSS(*leftStayTime),
            *leftStayTime > 0 ? TextColor::cl_green_1 : TextColor::cl_red};
}
