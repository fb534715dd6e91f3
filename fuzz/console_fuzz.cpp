// Feeds arbitrary bytes, in reads of arbitrary size, to the console input
// helpers and to the bounds dialogue, and checks what they promise: the
// buffer is never left, a discard drops through the end of the current
// line, even when it comes in a later read, and never past it, and a
// bound changes only when a whole number that fits into 32 bits was read,
// and a terminal that has hung up gets no more output.
#include "console/console_io.h"
#include "console/dialogue.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Stops the run with the line of the broken promise; libFuzzer then keeps
// the input that broke it.
void check_at(bool holds, int line)
{
    if (!holds) {
        std::fprintf(stderr, "check failed at line %d\n", line);
        std::abort();
    }
}
#define check(holds) check_at(holds, __LINE__)

// A socket that hands out each chunk in a read of its own; `delivered`
// holds every byte that went in.
struct Input {
    int fd;
    std::string delivered;
};

Input make_input(FuzzedDataProvider &data)
{
    int fds[2];
    check(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, fds) == 0);
    fcntl(fds[1], F_SETFL, O_NONBLOCK);
    Input input{fds[0], {}};
    while (data.remaining_bytes() > 0) {
        auto size = data.ConsumeIntegralInRange<std::size_t>(1, input_capacity);
        std::string chunk = data.ConsumeBytesAsString(size);
        // A full socket ends the input early; that is an input too.
        if (chunk.empty() || send(fds[1], chunk.data(), chunk.size(), 0) !=
                                 static_cast<ssize_t>(chunk.size()))
            break;
        input.delivered += chunk;
    }
    close(fds[1]);
    return input;
}

void check_buffer(const Console &console)
{
    check(console.in_pos <= console.in_line_end);
    check(console.in_line_end <= console.in_len);
    check(console.in_len <= input_capacity);
}

// The discard drops the rest of one line, reading on where its end is yet
// to come: no line feed but its last byte, and it stops at a line end, at
// the end of input, where the line reaches longest_line, or at a
// terminal's end of a read.
void checked_discard(Console &console, const std::string &delivered)
{
    std::size_t from = console.in_offset + console.in_pos;
    discard_pending_input(console);
    check_buffer(console);
    check(console.in_line_ended);
    std::size_t to = console.in_offset + console.in_pos;
    check(from <= to && to <= delivered.size());
    for (std::size_t i = from; i + 1 < to; i++)
        check(delivered[i] != '\n');
    check(to == from || delivered[to - 1] == '\n' || to == delivered.size() ||
          console.in_is_terminal || console.in_line_length == longest_line);
}

// True when `text` holds `value` as the end of a run of digits: earlier
// reads may have taken the start of the run, or a minus sign before it, so
// only a negative value needs a minus sign right before its digits.
bool holds_number(const std::string &text, std::int64_t value)
{
    const std::int64_t limit = 2147483648;
    std::size_t end = 0;
    while (end < text.size()) {
        while (end < text.size() && (text[end] < '0' || text[end] > '9'))
            end++;
        std::size_t begin = end;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            end++;
        // Walk the run from its last digit to its first; zeros in front
        // leave the number as it is.
        std::int64_t magnitude = 0;
        std::int64_t power = 1;
        for (std::size_t s = end; s > begin; s--) {
            std::int64_t digit = text[s - 1] - '0';
            if (digit != 0)
                magnitude =
                    power > limit ? limit + 1 : magnitude + digit * power;
            if (magnitude > limit)
                break;
            if (power <= limit)
                power *= 10;
            bool minus = s - 1 > 0 && text[s - 2] == '-';
            if ((magnitude < limit && magnitude == value) ||
                (minus && -magnitude == value))
                return true;
        }
    }
    return false;
}

void fuzz_bounds_dialogue(Console &console, const std::string &delivered)
{
    ValueRange range{-6, 6};
    check(ask_bounds(console, range) != console.terminal_lost);
    check_buffer(console);
    if (range.lower != -6 || range.upper != 6)
        check(!delivered.empty() && delivered[0] == 'j');
    if (range.lower != -6)
        check(holds_number(delivered, range.lower));
    if (range.upper != 6)
        check(holds_number(delivered, range.upper));
}

// Runs the helpers in the order that `program` spells out, two bits a step.
void fuzz_helpers(Console &console, std::uint64_t program,
                  const std::string &delivered)
{
    std::int32_t value = 0;
    char c = 0;
    for (int step = 0; step < 30; step++, program >>= 2) {
        switch (program & 3) {
        case 0:
            read_char(console, c);
            break;
        case 1: {
            std::int32_t before = value;
            read_int(console, value);
            check(value == before || holds_number(delivered, value));
            break;
        }
        case 2:
            checked_discard(console, delivered);
            break;
        default:
            // Once the terminal has hung up, nothing more goes out.
            check(write_text(console, "Frage?\n") != console.terminal_lost);
            break;
        }
        check_buffer(console);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes,
                                      std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    auto program = data.ConsumeIntegral<std::uint64_t>();
    Input input = make_input(data);
    int sink = open("/dev/null", O_WRONLY);
    auto console = std::make_unique<Console>();
    open_console(*console, input.fd, sink);
    // Taken for a terminal, the socket whose other end has closed is one
    // that has hung up.
    console->in_is_terminal = (program & 1) != 0;
    if ((program & 2) != 0)
        fuzz_bounds_dialogue(*console, input.delivered);
    else
        fuzz_helpers(*console, program >> 2, input.delivered);
    check(flush_output(*console));
    close(input.fd);
    close(sink);
    return 0;
}
