#include "app/config/seasonal_theme.h"
#include "app/session/application_session.h"
#include "app/session/game_session.h"
#include "play/command.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif
#if defined(__SANITIZE_ADDRESS__)
extern "C" void __sanitizer_print_memory_profile(size_t top_percent, size_t max_number_of_contexts);
#endif

namespace Play
{
namespace
{

using namespace Fennowick;

size_t AllocatedBytes()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

const Command reload{"reload", "rebuild the game from its save, as a change of language does",
                     [](Call&) { ApplicationSession::Reload(); }};

const Probe theme{"theme", "the name of the seasonal theme", [](Call&) {
                      const GameSession* session = GameSession::Current();
                      if (!session || !session->SeasonalTheme)
                          throw NothingToRead("There is no game session.");
                      return EnumName(session->SeasonalTheme->ActiveTheme());
                  }};

const Command heapProfile{"heap-profile", "print where most of the live heap was allocated (AddressSanitizer only)",
                          [](Call&) {
#if defined(__SANITIZE_ADDRESS__)
                              __sanitizer_print_memory_profile(95, 40);
#else
                              throw std::runtime_error("heap-profile needs the test build");
#endif
                          }};

const Probe heap{"heap", "the kilobytes that the game's process has allocated",
                 [](Call&) { return Answer(AllocatedBytes() / 1024); }};

const Probe sanitized{
    "sanitized", "whether a sanitizer watches the game, which ends it at an allocation too large to make", [](Call&) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        return Answer(true);
#else
                          return Answer(false);
#endif
    }};

}
}
