"""The numbers that shape the default balance. Change them, run generate.py, then harbourdale-pacing."""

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


# The first venue must reach level 25 on the starting 150: the tutorial guides the player there. Later venues have less
# time to grow before the player moves on, so their prices rise more gently.
VENUES = [
    Venue(build_cost=0, first_upgrade_cost=1.25, cost_growth=1.12, income=3, round_seconds=12),
    Venue(build_cost=3e3, first_upgrade_cost=45, cost_growth=1.11, income=65, round_seconds=14),
    Venue(build_cost=75e3, first_upgrade_cost=1.2e3, cost_growth=1.095, income=1.35e3, round_seconds=15),
    Venue(build_cost=2.5e6, first_upgrade_cost=40e3, cost_growth=1.08, income=40e3, round_seconds=16),
    Venue(build_cost=90e6, first_upgrade_cost=1.5e6, cost_growth=1.055, income=1.2e6, round_seconds=17),
]

CITIES = [
    City(unlock_cost=0, steepness=1.0, seats=15, guests_per_minute=55, max_guests=180),
    City(unlock_cost=4e9, steepness=1.22, seats=15, guests_per_minute=60, max_guests=200),
    City(unlock_cost=11e9, steepness=1.47, seats=18, guests_per_minute=65, max_guests=225),
    City(unlock_cost=25e9, steepness=1.73, seats=18, guests_per_minute=70, max_guests=250),
    City(unlock_cost=60e9, steepness=2.04, seats=21, guests_per_minute=75, max_guests=275),
    City(unlock_cost=128e9, steepness=3.2, seats=21, guests_per_minute=80, max_guests=300),
]

# Income levels. Each of the first three bonus levels also brings a new look.
MAX_INCOME_LEVEL = 300
INCOME_GAIN = 0.1  # of the first level's income, added by every level
BONUS_LEVELS = {25: 2, 50: 2, 75: 2, 100: 2, 150: 3, 200: 3, 250: 4, 300: 5}

# Seats and queue places grow by one a level. Their first price is a multiple of the venue's first upgrade. If they come
# too cheap, stands outgrow the crowd and the HUD shows more than guests pay.
FIRST_SEATS = 4
FIRST_QUEUE = 5
SEAT_COST, QUEUE_COST, PLACE_COST_GROWTH = 8, 6, 1.45

# The entrance
ENTRANCE_ROUND_SECONDS = [4, 3.6, 3.4, 3.2, 3, 2.9, 2.8, 2.7, 2.6, 2.5]
ENTRANCE_ROUND_COST, ENTRANCE_ROUND_COST_GROWTH = 25, 6
ENTRANCE_LANE_COSTS = [1.2e3, 60e3, 20e6]  # of the second, third and fourth lane
TICKET_SECONDS = 0.02  # keep it small: the production figure overstates a jammed entrance

# Interest: every level bought draws more guests
FIRST_GUESTS_PER_MINUTE = 15
INCOME_SCORE, QUEUE_SCORE, SEAT_SCORE = 1, 3, 3
VENUE_MAX_SCORE = 200
CITY_MAX_SCORE = 800

# Epic upgrades: the hard-currency price of each level, and the income each level adds
EPIC_COSTS = [10, 20, 35, 50, 75, 100, 140, 180, 240, 300]
EPIC_COST_PER_SLOT = 0.25  # each later venue costs this much more than the first
EPIC_ENTRANCE_COST = 0.5  # of the first venue's, because tickets are a small part of the income
EPIC_VENUE_GAIN = 0.25
EPIC_ENTRANCE_GAIN = 0.5

# What the scenery has room for
MOST_SEATS, LONGEST_QUEUE, MOST_LANES = 30, 25, 4
SEATS_PER_STAND_LOOK = 3
SECONDS_TO_LEAVE_A_SEAT = 0.45
