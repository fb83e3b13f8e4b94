// Operating-system services on POSIX.

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/osl.h"
#include "platform/platform_test.h"

namespace {

bool Exists(const std::string& p) {
  struct stat st;
  return lstat(p.c_str(), &st) == 0;
}

// A folder's entries as a case-insensitive lookup listed them. A run asks
// for many absent files in a few folders; a listing is used again while the
// folder's times are unchanged, and kept only when its entries had not
// changed for some seconds when it was listed, so that a later change shows
// in its modification time even where a file system keeps it coarsely.
struct FolderListing {
  dev_t dev = 0;
  ino_t ino = 0;
  timespec mtime{};
  timespec ctime{};
  std::vector<std::string> names;
};

constexpr time_t kSettledSeconds = 2;

bool Same_Time(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool Unchanged(const FolderListing& l, const struct stat& st) {
  return l.dev == st.st_dev && l.ino == st.st_ino && Same_Time(l.mtime, st.st_mtim) && Same_Time(l.ctime, st.st_ctim);
}

std::mutex g_listings_mutex;
int g_listings_made = 0;
std::map<std::string, FolderListing>& Listings() {
  static std::map<std::string, FolderListing> listings;
  return listings;
}

std::string Match(const std::vector<std::string>& names, const std::string& name) {
  for (const std::string& n : names)
    if (strcasecmp(n.c_str(), name.c_str()) == 0) return n;
  return std::string();
}

// The entry of folder whose name equals name ignoring case, or empty.
std::string Case_Insensitive_Entry(const std::string& folder, const std::string& name) {
  const std::string f = folder.empty() ? "." : folder;
  std::lock_guard<std::mutex> lock(g_listings_mutex);
  auto& listings = Listings();
  struct stat st;
  auto kept = listings.find(f);
  if (kept != listings.end() && stat(f.c_str(), &st) == 0 && Unchanged(kept->second, st))
    return Match(kept->second.names, name);
  timespec now{};
  clock_gettime(CLOCK_REALTIME_COARSE, &now);
  DIR* d = opendir(f.c_str());
  if (!d) {  // a folder that cannot be opened has no entries
    listings.erase(f);
    return std::string();
  }
  FolderListing l;
  const bool known = fstat(dirfd(d), &st) == 0;
  while (dirent* e = readdir(d)) l.names.emplace_back(e->d_name);
  closedir(d);
  std::string found = Match(l.names, name);
  ++g_listings_made;
  if (known && st.st_mtim.tv_sec + kSettledSeconds < now.tv_sec) {
    l.dev = st.st_dev;
    l.ino = st.st_ino;
    l.mtime = st.st_mtim;
    l.ctime = st.st_ctim;
    listings[f] = std::move(l);
  } else {
    listings.erase(f);
  }
  return found;
}

}  // namespace

char* Os_Map_Path(const char* path, char* dest, int capacity) {
  if (!path || !dest || capacity <= 0) return nullptr;
  std::string p(path);
  for (char& c : p) {
    if (c == '\\') c = '/';
  }
  if (!p.empty() && !Exists(p)) {
    // Match component by component; the spelling of the original platform's
    // case-insensitive file system ("Buttons.bmp", "_01.INP") must still find
    // the file.
    std::string done = p[0] == '/' ? "/" : "";
    size_t pos = p[0] == '/' ? 1 : 0;
    // A folder that stands as given needs no match of its own components.
    const size_t last = p.rfind('/');
    if (last != std::string::npos && last > 0 && Exists(p.substr(0, last))) {
      done = p.substr(0, last + 1);
      pos = last + 1;
    }
    bool matching = true;
    while (pos <= p.size()) {
      size_t slash = p.find('/', pos);
      std::string comp = p.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
      std::string candidate = done + comp;
      if (matching && !comp.empty() && comp != "." && comp != ".." && !Exists(candidate)) {
        std::string folder = done.empty() ? "." : done;
        std::string hit = Case_Insensitive_Entry(folder, comp);
        if (!hit.empty()) {
          candidate = done + hit;
        } else {
          matching = false;
        }
      }
      done = candidate;
      if (slash == std::string::npos) break;
      done += '/';
      pos = slash + 1;
    }
    p = done;
  }
  if (int(p.size()) >= capacity) return nullptr;
  std::memcpy(dest, p.c_str(), p.size() + 1);
  return dest;
}

int Os_Temp_File(const char* folder, const char* prefix, char* dest, int capacity) {
  if (!dest || capacity <= 0) return -1;
  std::string f = folder && *folder ? folder : "/tmp";
  char mapped[PATH_MAX];
  if (Os_Map_Path(f.c_str(), mapped, sizeof mapped)) f = mapped;
  if (f.back() != '/') f += '/';
  std::string tmpl = f + (prefix ? prefix : "") + "XXXXXX";
  if (int(tmpl.size()) >= capacity) return -1;
  std::strcpy(dest, tmpl.c_str());
  int fd = mkstemp(dest);
  if (fd < 0) dest[0] = '\0';
  return fd;
}

char* Os_Getcwd(char* buf, int capacity) {
  if (!buf || capacity <= 0) return buf;
  if (!getcwd(buf, size_t(capacity))) buf[0] = '\0';
  return buf;
}

int Os_Access(const char* path, int mode) {
  if (!path) return -1;  // null path: refused as access() would
  char p[PATH_MAX];
  if (!Os_Map_Path(path, p, sizeof p)) return -1;
  int m = F_OK;
  switch (mode) {
    case 2: m = W_OK; break;
    case 4: m = R_OK; break;
    case 6: m = R_OK | W_OK; break;
    default: m = F_OK; break;
  }
  if (access(p, m) == 0) return 0;
  // A program of the original platform's name "tool.exe" is the file "tool" here.
  const size_t n = std::strlen(path);
  if (n > 4 && strcasecmp(path + n - 4, ".exe") == 0) {
    const std::string bare(path, n - 4);
    if (Os_Map_Path(bare.c_str(), p, sizeof p) && access(p, m) == 0) return 0;
  }
  return -1;
}

char* Os_Fullpath(char* buf, const char* path, int capacity) {
  if (!buf || !path || capacity <= 0) return nullptr;
  std::string p(path);
  for (char& c : p) {
    if (c == '\\') c = '/';
  }
  if (p.empty() || p[0] != '/') {
    char cwd[PATH_MAX];
    if (!getcwd(cwd, sizeof cwd)) return nullptr;
    p = std::string(cwd) + "/" + p;
  }
  // Fold "." and ".." without touching the file system.
  std::vector<std::string> parts;
  size_t start = 1;
  while (start <= p.size()) {
    size_t slash = p.find('/', start);
    std::string c = p.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (c == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!c.empty() && c != ".") {
      parts.push_back(c);
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  std::string out = "/";
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += '/';
    out += parts[i];
  }
  if (int(out.size()) >= capacity) return nullptr;
  std::memcpy(buf, out.c_str(), out.size() + 1);
  return buf;
}

void Os_Splitpath(const char* path, char* drive, char* dir, char* name, char* ext) {
  std::string p = path ? path : "";
  std::string d, folder, n, e;
  if (p.size() >= 2 && p[1] == ':') {
    d = p.substr(0, 2);
    p = p.substr(2);
  }
  size_t slash = p.find_last_of("/\\");
  if (slash != std::string::npos) {
    folder = p.substr(0, slash + 1);
    p = p.substr(slash + 1);
  }
  size_t dot = p.rfind('.');
  if (dot != std::string::npos) {
    n = p.substr(0, dot);
    e = p.substr(dot);
  } else {
    n = p;
  }
  auto put = [](char* out, const std::string& s) {
    if (!out) return;  // the caller may not want this part
    std::snprintf(out, 261, "%s", s.c_str());
  };
  put(drive, d);
  put(dir, folder);
  put(name, n);
  put(ext, e);
}

long long Os_Clock_Ms(void) {
  using namespace std::chrono;
  long long real = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  return real + Platform_Virtual_Time_Ms();
}

bool Os_Read_Line(FILE* file, std::string& line) {
  line.clear();
  int c;
  bool any = false;
  while ((c = std::fgetc(file)) != EOF) {
    any = true;
    if (c == '\n') break;
    line += static_cast<char>(c);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

namespace {

// The threads started and not yet joined, by handle. No reset: a running
// thread cannot be forgotten. Guarded by g_threads_mutex.
struct PlatformThreadsState {
  std::map<int, std::thread> threads;
  int next_thread = 0;
};
PlatformThreadsState g_threads;
std::mutex g_threads_mutex;

}  // namespace

int Os_Thread_Start(void (*fn)(void)) {
  if (!fn) return -1;  // no function: refused with -1, tests rely on it
  std::lock_guard<std::mutex> lock(g_threads_mutex);
  try {
    int handle = g_threads.next_thread++;
    g_threads.threads.emplace(handle, std::thread(fn));
    return handle;
  } catch (const std::system_error&) {
    return -1;
  }
}

void Os_Thread_Join(int handle) {
  std::thread t;
  {
    std::lock_guard<std::mutex> lock(g_threads_mutex);
    auto it = g_threads.threads.find(handle);
    if (it == g_threads.threads.end()) return;
    t = std::move(it->second);
    g_threads.threads.erase(it);
  }
  if (t.joinable()) t.join();
}

int Platform_Folder_Listings() {
  std::lock_guard<std::mutex> lock(g_listings_mutex);
  return g_listings_made;
}
