#!/usr/bin/env python3
"""Writes the default game balance and epic upgrades from parameters.py.

    tools/balance/generate.py            rewrites both texts
    tools/balance/generate.py --check    fails when they are out of date
"""

import itertools
import json
import pathlib
import sys

sys.dont_write_bytecode = True
import parameters as p

SETTINGS = pathlib.Path(__file__).resolve().parents[2] / "assets/Settings/Remote"
ENTRANCE_ID, FIRST_VENUE_ID = 1, 2
ENTRANCE_LANE_PLACES = 10
LINE_WIDTH = 140


def money(amount):
    """The big number's text form, rounded to the three digits that the player sees."""
    if amount < 1000:
        return f"{float(f'{amount:.3g}'):g}"
    mantissa, exponent = f"{amount:.2E}".split("E")
    return f"{float(mantissa):g}E+{int(exponent)}"


def level_rows(**columns):
    """One row a level. A column that ends before the others reads as 0 from there on."""
    rows = itertools.zip_longest(*columns.values(), fillvalue=0)
    return [{"level": level, **dict(zip(columns, row))} for level, row in enumerate(rows, 1)]


def prices(first, growth, levels):
    """What it costs to leave each of these levels but the last."""
    return [money(first * growth**step) for step in range(len(levels) - 1)]


def venue_balance(slot, venue, city_number, city):
    assert city.seats <= min(p.MOST_SEATS, p.LONGEST_QUEUE), "the scenery has no room for that many guests"
    assert city.seats * p.SECONDS_TO_LEAVE_A_SEAT < venue.round_seconds, "leaving guests would pile up"
    assert city.seats % p.SEATS_PER_STAND_LOOK == 0, "the largest stand would never be full"
    scale = city.steepness**slot
    first_cost = venue.first_upgrade_cost * scale
    queues = range(p.FIRST_QUEUE, city.seats + 1)
    seats = range(p.FIRST_SEATS, city.seats + 1)
    return {
        "buildingId": FIRST_VENUE_ID + slot,
        "minCity": city_number,
        "buildCost": money(venue.build_cost * scale),
        "loopTime": venue.round_seconds,
        "incomeMaxLevel": p.MAX_INCOME_LEVEL,
        "upgradeIncomeBase": money(first_cost),
        "upgradeIncomeIncrease": venue.cost_growth,
        "incomeBase": money(venue.income),
        "incomeIncrease": money(venue.income * p.INCOME_GAIN),
        "individualInterestScoreMax": p.VENUE_MAX_SCORE,
        "levelBonus": [{"level": level, "bonus": bonus} for level, bonus in p.BONUS_LEVELS.items()],
        "upgrades": level_rows(
            queueSize=queues,
            queueCost=prices(first_cost * p.QUEUE_COST, p.PLACE_COST_GROWTH, queues),
            capacityCount=seats,
            capacityCost=prices(first_cost * p.SEAT_COST, p.PLACE_COST_GROWTH, seats),
        ),
    }


def entrance_balance(city):
    lanes = len(p.ENTRANCE_LANE_COSTS) + 1
    assert lanes <= p.MOST_LANES, "the scenery has no room for that many lanes"
    times = p.ENTRANCE_ROUND_SECONDS
    return {
        "ticketPriceProductionSeconds": p.TICKET_SECONDS,
        "upgrades": level_rows(
            queueSize=[ENTRANCE_LANE_PLACES * lane for lane in range(1, lanes + 1)],
            queueCost=[money(cost * city.steepness**lane) for lane, cost in enumerate(p.ENTRANCE_LANE_COSTS, 1)],
            loopTime=times,
            loopTimeCost=prices(p.ENTRANCE_ROUND_COST, p.ENTRANCE_ROUND_COST_GROWTH, times),
        ),
    }


def city_balance(number, city):
    return {
        "mapId": number,
        "mapCost": money(city.unlock_cost),
        "previousCityStadiumsRequirement": len(p.VENUES) * number,
        "generalSettings": {
            "ticketUpgradeScoreValue": p.INCOME_SCORE,
            "queueUpgradeScoreValue": p.QUEUE_SCORE,
            "capacityUpgradeScoreValue": p.SEAT_SCORE,
            "guestSettingsData": {
                "interestScoreMax": p.CITY_MAX_SCORE,
                "guestsRateMin": p.FIRST_GUESTS_PER_MINUTE,
                "guestsRateMax": city.guests_per_minute,
                "maxGuests": city.max_guests,
            },
        },
        "entranceValues": entrance_balance(city),
        "baseValues": [venue_balance(slot, venue, number, city) for slot, venue in enumerate(p.VENUES)],
    }


def epic_upgrade(city_number, workstation_id):
    is_entrance = workstation_id == ENTRANCE_ID
    gain = p.EPIC_ENTRANCE_GAIN if is_entrance else p.EPIC_VENUE_GAIN
    scale = p.EPIC_ENTRANCE_COST if is_entrance else 1 + p.EPIC_COST_PER_SLOT * (workstation_id - FIRST_VENUE_ID)
    return {
        "id": 100 * city_number + workstation_id,  # saves keep levels under this id: never renumber
        "upgradeId": workstation_id,
        "cityId": city_number,
        "workstationId": workstation_id,
        "upgradeValue": [
            {"level": level, "cost": 5 * round(cost * scale / 5), "value": round(gain * level, 4)}
            for level, cost in enumerate(p.EPIC_COSTS, 1)
        ],
    }


def to_text(value, indent=""):
    """JSON with one table row a line, so that a change of the balance reads well in a diff."""
    flat = json.dumps(value)
    if len(indent) + len(flat) <= LINE_WIDTH:
        return flat
    inner = indent + "  "
    if isinstance(value, dict):
        lines, brackets = [f'"{key}": {to_text(item, inner)}' for key, item in value.items()], "{}"
    else:
        lines, brackets = [to_text(item, inner) for item in value], "[]"
    return brackets[0] + "\n" + ",\n".join(inner + line for line in lines) + "\n" + indent + brackets[1]


def main():
    # The first venue leads each city's epic upgrades, because the tutorial points at the first entry.
    workstations = [*range(FIRST_VENUE_ID, FIRST_VENUE_ID + len(p.VENUES)), ENTRANCE_ID]
    texts = {
        "game-balance.json": {"maps": [city_balance(number, city) for number, city in enumerate(p.CITIES)]},
        "epic-upgrades-settings.json": {
            "values": [epic_upgrade(number, each) for number in range(len(p.CITIES)) for each in workstations]
        },
    }
    for name, value in texts.items():
        text = to_text(value) + "\n"
        if "--check" not in sys.argv:
            (SETTINGS / name).write_text(text)
        elif (SETTINGS / name).read_text() != text:
            sys.exit(f"{name} is out of date: run tools/balance/generate.py")


if __name__ == "__main__":
    main()
