/*
 * Defines the remotely configured settings of the timed generators, with a named resource as
 * default.
 */
#include "city/generators/timed_generator_settings.h"

namespace Fennowick
{

RemoteConfigObject<TimedGeneratorSettings> RemoteSettings::TimedGenerator{"timedGeneratorSettings",
                                                                          DefaultResource{"timed-generator-settings"}};

}
