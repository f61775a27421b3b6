"""The numbers that shape the default balance. Change them, then run generate.py."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Venue:
    """One of a city's five venue slots, as it is in the first city."""

    build_cost: float
    first_upgrade_cost: float
    cost_growth: float  # from each income level's price to the next
    income: float  # paid by one guest at level 1
    round_seconds: float


@dataclass(frozen=True)
class City:
    unlock_cost: float  # paid in the money of the city before
    steepness: float  # each venue slot's prices are multiplied by this, once more than the slot before
    seats: int  # the largest grandstand and the longest queue
    guests_per_minute: int  # at the full interest score
    max_guests: int


# The first venue must reach level 25 on about the starting 150: the tutorial guides the player there.
VENUES = [
    Venue(build_cost=0, first_upgrade_cost=2.5, cost_growth=1.07, income=1, round_seconds=10),
    Venue(build_cost=4e3, first_upgrade_cost=120, cost_growth=1.08, income=30, round_seconds=10),
    Venue(build_cost=150e3, first_upgrade_cost=4e3, cost_growth=1.085, income=600, round_seconds=11),
    Venue(build_cost=4e6, first_upgrade_cost=100e3, cost_growth=1.09, income=12e3, round_seconds=11),
    Venue(build_cost=100e6, first_upgrade_cost=2.5e6, cost_growth=1.095, income=240e3, round_seconds=12),
]

CITIES = [
    City(unlock_cost=0, steepness=1.0, seats=15, guests_per_minute=70, max_guests=160),
    City(unlock_cost=2.5e9, steepness=1.25, seats=16, guests_per_minute=80, max_guests=185),
    City(unlock_cost=12e9, steepness=1.55, seats=17, guests_per_minute=90, max_guests=210),
    City(unlock_cost=50e9, steepness=1.9, seats=18, guests_per_minute=100, max_guests=240),
    City(unlock_cost=200e9, steepness=2.3, seats=19, guests_per_minute=110, max_guests=270),
    City(unlock_cost=750e9, steepness=2.8, seats=20, guests_per_minute=120, max_guests=300),
]

# Income levels
MAX_INCOME_LEVEL = 300
INCOME_GAIN = 0.25  # of the first level's income, added by every level
BONUS_LEVELS = {10: 2, 25: 2, 50: 2, 75: 2, 100: 3, 150: 3, 200: 4, 250: 4, 300: 5}

# Seats and queue places grow by one a level. Their first price is a multiple of the venue's first upgrade.
FIRST_SEATS = 4
FIRST_QUEUE = 5
SEAT_COST, QUEUE_COST, PLACE_COST_GROWTH = 24, 16, 2.2

# The entrance
ENTRANCE_ROUND_SECONDS = [4, 3.6, 3.3, 3, 2.7, 2.4, 2.2, 2, 1.8, 1.6, 1.5]
ENTRANCE_ROUND_COST, ENTRANCE_ROUND_COST_GROWTH = 40, 5
ENTRANCE_LANE_COSTS = [1.2e3, 200e3, 40e6]  # of the second, third and fourth lane
TICKET_SECONDS = 0.03  # keep it small: the production figure overstates a jammed entrance

# Interest: every level bought draws more guests
FIRST_GUESTS_PER_MINUTE = 12
INCOME_SCORE, QUEUE_SCORE, SEAT_SCORE = 1, 3, 3
VENUE_MAX_SCORE = 180
CITY_MAX_SCORE = 800

# Epic upgrades: the hard-currency price of each level, and the income each level adds
EPIC_COSTS = [10, 20, 35, 50, 75, 100, 140, 180, 240, 300]
EPIC_COST_PER_SLOT = 0.25  # each later venue costs this much more than the first
EPIC_VENUE_GAIN = 0.25
EPIC_ENTRANCE_GAIN = 0.5

# What the scenery has room for
MOST_SEATS, LONGEST_QUEUE, MOST_LANES = 30, 20, 4
SECONDS_TO_LEAVE_A_SEAT = 0.45
