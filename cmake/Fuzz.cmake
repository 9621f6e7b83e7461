# The fuzzer. Only the readers are compiled again, with coverage; the linker prefers them to the layers' own.

file(GLOB fuzzed_sources CONFIGURE_DEPENDS
     src/base/JsonParser.cpp src/base/Text.cpp src/protocol/Frame.cpp src/protocol/MessageWire.cpp
     src/engine/layout/*.cpp src/engine/text/Markup.cpp src/engine/text/RichText.cpp src/engine/text/TextBlock.cpp
     src/engine/services/ZipArchive.cpp src/startup/PatchList.cpp src/startup/Version.cpp
     src/base/Json.cpp src/app/Format.cpp src/app/models/MailCache.cpp src/app/views/common/doll/AvatarString.cpp
     src/app/views/common/items/PrizeCell.cpp src/app/views/bosses/KuaFuZhan/WarResult.cpp
     src/app/views/activities/helper/Activity_Helper.cpp src/app/views/social/roleChat/ChatRecord.cpp
     src/app/views/social/roleChat/ChatRow.cpp src/app/views/social/sns/Model_SNS_Team.cpp src/core/ActionLink.cpp
     src/core/KeyWordFilter.cpp src/core/HTMLLabel.cpp)
add_executable(cloudmarch-fuzz tests/fuzz/main.cpp tests/fuzz/Targets.cpp ${fuzzed_sources})
target_link_libraries(cloudmarch-fuzz PRIVATE app sandbox_servers)
use_toolchain(cloudmarch-fuzz hot pch.h)
target_compile_options(cloudmarch-fuzz PRIVATE -fsanitize-coverage=inline-8bit-counters,pc-table,trace-cmp)
target_link_options(cloudmarch-fuzz PRIVATE -fsanitize=fuzzer)

foreach(target frames markup layouts patches zip avatars teams prizes drops chat action-links json)
  add_test(NAME Fuzz.${target} COMMAND cloudmarch-fuzz --target=${target} -seed=1 -runs=2000 -timeout=60)
endforeach()
