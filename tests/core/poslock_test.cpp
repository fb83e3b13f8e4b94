// The position's lock between processes: taken exclusively, refused while
// another running process holds it, taken over when its process has ended.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "../test_folder.h"
#include "core/poslock.h"

namespace {

// A child that runs until told: its id.
pid_t Running_Child(int* release) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[1]);
    char c = 0;
    if (read(fds[0], &c, 1) < 0) _exit(1);
    _exit(0);
  }
  close(fds[0]);
  *release = fds[1];
  return pid;
}

// A lock of a process whose start is not known (0): its id alone decides.
void Write_Lock(const std::string& path, long pid, long long started) {
  std::ofstream(path) << "pid " << pid << " started " << started << " process_start 0\n";
}

TEST(PositionLock, TakenOnceHeldByARunningProcessTakenOverAfterIt) {
  TestFolder folder("poslock");
  const std::string lock = folder / "B001_01.LCK";
  PositionLockHolder h{};
  bool stale = true;
  int error = -1;
  ASSERT_EQ(Position_Lock_Take(lock.c_str(), &h, &stale, &error), POSITION_LOCK_TAKEN);
  EXPECT_FALSE(stale);
  ASSERT_TRUE(Position_Lock_Read(lock.c_str(), &h));
  EXPECT_EQ(h.pid, long(getpid()));
  EXPECT_LE(std::llabs(h.started - static_cast<long long>(std::time(nullptr))), 5);
  EXPECT_TRUE(Position_Lock_Holder_Runs(h));
  Position_Lock_Release(lock.c_str());
  EXPECT_FALSE(std::filesystem::exists(lock));

  // Another process that runs holds it: refused, the lock left as it is.
  int release = -1;
  const pid_t other = Running_Child(&release);
  ASSERT_GT(other, 0);
  Write_Lock(lock, other, 1234);
  EXPECT_EQ(Position_Lock_Take(lock.c_str(), &h, &stale, &error), POSITION_LOCK_HELD);
  EXPECT_EQ(h.pid, long(other));
  EXPECT_EQ(h.started, 1234);
  Position_Lock_Release(lock.c_str());
  EXPECT_TRUE(std::filesystem::exists(lock)) << "only the holder removes its lock";
  // Ended, its lock is stale and taken over.
  ASSERT_EQ(write(release, "x", 1), 1);
  close(release);
  ASSERT_EQ(waitpid(other, nullptr, 0), other);
  EXPECT_EQ(Position_Lock_Take(lock.c_str(), &h, &stale, &error), POSITION_LOCK_TAKEN);
  EXPECT_TRUE(stale);
  EXPECT_EQ(h.pid, long(other));
  ASSERT_TRUE(Position_Lock_Read(lock.c_str(), &h));
  EXPECT_EQ(h.pid, long(getpid()));
  Position_Lock_Release(lock.c_str());

  // A running process under the id, but not the one that locked (another
  // start): the lock is stale.
  const pid_t later = Running_Child(&release);
  ASSERT_GT(later, 0);
  std::ofstream(lock) << "pid " << later << " started 1 process_start 1\n";
  EXPECT_EQ(Position_Lock_Take(lock.c_str(), &h, &stale, &error), POSITION_LOCK_TAKEN);
  EXPECT_TRUE(stale);
  Position_Lock_Release(lock.c_str());
  ASSERT_EQ(write(release, "x", 1), 1);
  close(release);
  ASSERT_EQ(waitpid(later, nullptr, 0), later);
}

// Where no file can be made the reason is the system's.
TEST(PositionLock, AFolderThatTakesNoFileGivesTheReason) {
  TestFolder folder("poslock");
  PositionLockHolder h{};
  bool stale = false;
  int error = 0;
  const std::string lock = folder / "missing/B001_01.LCK";
  EXPECT_EQ(Position_Lock_Take(lock.c_str(), &h, &stale, &error), POSITION_LOCK_FAILED);
  EXPECT_EQ(error, ENOENT);
}

}  // namespace
