/*
 * Turns stored rounds into the texts, flags and colours of a score card, and into the list and
 * paging of rounds. load_round joins a record with its covered holes and pars, and round_card
 * fills a card from that result alone. Paging works on round numbers, which round_numbered turns
 * back into a record.
 */
#include "analysis/round_card.hpp"

#include <cmath>

#include "datafiles/value_text.hpp"

namespace hw {

std::string no_pars_message(const RoundRecord& round, const TextWording& wording) {
    return fill_in(
        wording(HW_TR("Holtwinder", "No pars for %1 from the %2 tees ... this round cannot be analyzed")),
        {round.course, round.tees});
}

LoadedRound load_round(const RoundRecord& record, const TeeSetIndex& tee_sets) {
    // The pars start out empty and stay so when no tee set matches; round_card tests for this
    // before it reads a par.
    LoadedRound loaded{record, holes_played(record), std::nullopt};
    // Of two tee sets with the same course and tees the later one is the one the course editor
    // saved last; every cell and sum takes its pars.
    if (const TeeSetRecord* tee_set = tee_sets.find(record.course, record.tees, Match::Last)) {
        loaded.pars = tee_set->par;
    }
    return loaded;
}

Rgb putts_colour(double putts) {
    // No putts at all is green too. A value between whole numbers, such as 1.5, passes no test and
    // ends up white.
    if (putts <= 1) {
        return colors::kGreen;
    }
    if (putts == 2) {
        return colors::kCyan;
    }
    if (putts >= 3) {
        return colors::kRed;
    }
    return colors::kWhite;
}

Rgb score_colour(double strokes, double par) {
    if (strokes < par) {
        return colors::kGreen;
    }
    if (strokes == par) {
        return colors::kCyan;
    }
    return colors::kRed;
}

namespace {

std::string caption_of(const RoundRecord& record, int number, const TextWording& wording) {
    return fill_in(wording(HW_TR("Holtwinder", "%1 round number %2 at %3 from the %4 tees on %5")),
                   {record.player, signed_text(number), record.course, record.tees, record.date});
}

}  // namespace

RoundCard cleared_card() {
    return RoundCard{};
}

RoundCard no_rounds_card(const TextWording& wording) {
    RoundCard card;
    card.caption = caption_of(RoundRecord{}, 0, wording);
    for (auto& hole : card.holes) {
        hole.putts = "0";
        hole.score = "0";
    }
    // The putts and strokes sums need no setting here because RoundCard itself starts them at "0".
    card.out_par = "0";
    card.in_par = "0";
    card.total_par = "0";
    return card;
}

RoundCard round_card(const LoadedRound& round, const TextWording& wording) {
    const RoundRecord& record = round.record;
    RoundCard card;
    card.caption = caption_of(record, record.number, wording);
    card.comments = record.comments;

    // The sums take in all holes, even those outside round.played; colours, hole numbers and pars
    // appear on covered holes only.
    double out_putts = 0;
    double out_strokes = 0;
    double in_putts = 0;
    double in_strokes = 0;
    double out_par = 0;
    double in_par = 0;
    for (int h = 1; h <= kHoles; ++h) {
        const HoleEntry& entry = record.hole(h);
        CardHole& cell = card.holes[static_cast<std::size_t>(h - 1)];
        cell.fairway = entry.fairway != 0;
        cell.sand = entry.sand != 0;
        cell.putts = entry.putts;
        cell.score = entry.strokes;
        if (round.played.covers(h)) {
            cell.putts_colour = putts_colour(entry.putts_value());
        }
        (h <= 9 ? out_putts : in_putts) += entry.putts_value();
        (h <= 9 ? out_strokes : in_strokes) += entry.strokes_value();
        // Without pars the hole numbers stay blank too and the score cells stay white, while putts
        // keep their colours.
        if (round.pars) {
            const double par = (*round.pars)[static_cast<std::size_t>(h - 1)];
            // A nine still shows the par of the whole course in its sums.
            (h <= 9 ? out_par : in_par) += par;
            if (round.played.covers(h)) {
                cell.hole = number_text(h);
                cell.par = number_text(par);
                cell.score_colour = score_colour(entry.strokes_value(), par);
            }
        }
    }
    card.out_putts = number_text(out_putts);
    card.out_strokes = number_text(out_strokes);
    card.in_putts = number_text(in_putts);
    card.in_strokes = number_text(in_strokes);
    card.total_putts = number_text(out_putts + in_putts);
    card.total_strokes = number_text(out_strokes + in_strokes);
    card.out_par = number_text(out_par);
    card.in_par = number_text(in_par);
    // Only the total is rounded: nines of 35.5 and 36 give 71.5, shown as 72.
    card.total_par = number_text(std::round(out_par + in_par));
    return card;
}

std::string round_list_item(const RoundRecord& round) {
    return signed_text(round.number) + "  " + round.date + " " + round.course + " " + round.comments;
}

int round_number_of_item(std::string_view item) {
    // Depends on round_list_item putting the number first; another field in front would break the
    // way back from item to round.
    return static_cast<int>(numeric_value(item));
}

RoundList list_rounds(const DataDir& dir, std::string_view player_name) {
    PlayerRounds found = getrounds(dir, player_name, OtherNames::Skip);
    RoundList list;
    list.player_found = found.player_number.has_value();
    list.rounds = std::move(found.rounds);
    list.items.reserve(list.rounds.size());
    // Walks list.rounds because found.rounds has been moved from. Item i describes round i, so
    // both vectors must keep the same order.
    for (const auto& round : list.rounds) {
        list.items.push_back(round_list_item(round));
    }
    return list;
}

int previous_round_number(const std::vector<RoundRecord>& rounds, int number) {
    // A full scan, so the rounds need not be sorted and the number need not be listed. With rounds
    // 1, 2 and 5, going back from 5 gives 2, and from 1 stays at 1.
    std::optional<int> best;
    for (const auto& round : rounds) {
        if (round.number < number && (!best || round.number > *best)) {
            best = round.number;
        }
    }
    return best.value_or(number);
}

int next_round_number(const std::vector<RoundRecord>& rounds, int number) {
    std::optional<int> best;
    for (const auto& round : rounds) {
        if (round.number > number && (!best || round.number < *best)) {
            best = round.number;
        }
    }
    return best.value_or(number);
}

const RoundRecord* round_numbered(const std::vector<RoundRecord>& rounds, int number) {
    for (const auto& round : rounds) {
        if (round.number == number) {
            // The pointer leads into the caller's vector and is good only until that vector is
            // changed or destroyed.
            return &round;
        }
    }
    return nullptr;
}

const RoundRecord* opening_round(const std::vector<RoundRecord>& rounds) {
    if (rounds.empty()) {
        return nullptr;
    }
    // Rounds 1, 2, 3 open on 3. Rounds 1, 2, 5 have no number 3, so the last element, 5, is taken.
    if (const RoundRecord* counted = round_numbered(rounds, static_cast<int>(rounds.size()))) {
        return counted;
    }
    return &rounds.back();
}

}  // namespace hw
