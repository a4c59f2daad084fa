/* SPDX-License-Identifier: BSD-3-Clause */
/* spawn_timer RUNS PROGRAM...: starts each PROGRAM RUNS times, with standard
 * output on /dev/null, and prints the median wall time of one run of each in
 * microseconds, a line each. The programs take turns, so that a change in the
 * machine's load falls on all of them alike. Exits 0 when every run ended
 * cleanly and every median was written, else 1, or 2 when it cannot begin;
 * the status tells of a failure even where its line cannot be written. */
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>

/* POSIX leaves declaring it to the program; only some C libraries do. */
/* NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables) */
extern char** environ;

enum { most_runs = 9999999 };
static const double microseconds_per_second = 1e6;
static const double nanoseconds_per_microsecond = 1e3;

static double now_us(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec * microseconds_per_second +
         (double)t.tv_nsec / nanoseconds_per_microsecond;
}

/* qsort's order of times; qsort fixes its parameters. */
/* NOLINTNEXTLINE(bugprone-easily-swappable-parameters) */
static int by_value(const void* a, const void* b) {
  const double x = *(const double*)a;
  const double y = *(const double*)b;
  return (x > y) - (x < y);
}

/* The time of each run of each program: those of program p from
 * of_runs[p * runs]. */
struct timings {
  int programs;
  int runs;
  double* of_runs;
};

/* Runs each program <runs> times, taking turns, with <actions>, into
 * <timings>. Returns 0, or 1 after saying which program did not run
 * cleanly. */
static int time_programs(const struct timings* timings,
                         char* const* program_paths,
                         const posix_spawn_file_actions_t* actions) {
  const size_t runs = (size_t)timings->runs;
  for (size_t run = 0; run < runs; ++run) {
    for (int p = 0; p < timings->programs; ++p) {
      char* program_argv[] = {program_paths[p], NULL};
      const double start = now_us();
      pid_t pid = 0;
      int status = 0;
      if (posix_spawn(&pid, program_paths[p], actions, NULL, program_argv,
                      environ) != 0 ||
          waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
          WEXITSTATUS(status) != 0) {
        (void)fprintf(stderr, "spawn_timer: %s did not run cleanly\n",
                      program_paths[p]);
        return 1;
      }
      timings->of_runs[(size_t)p * runs + run] = now_us() - start;
    }
  }
  return 0;
}

/* Times the programs with their standard output on /dev/null. Returns what
 * time_programs returns, or 2 after saying why it cannot start them. */
static int time_quietly(const struct timings* timings,
                        char* const* program_paths) {
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) {
    (void)fputs("spawn_timer: cannot prepare the programs' output\n", stderr);
    return 2;
  }
  int status = 2;
  if (posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0) ==
      0) {
    status = time_programs(timings, program_paths, &actions);
  } else {
    (void)fputs("spawn_timer: cannot prepare the programs' output\n", stderr);
  }
  (void)posix_spawn_file_actions_destroy(&actions);
  return status;
}

/* Prints the median time of each program, a line each. Returns 0, or 1
 * after saying that standard output did not take them. */
static int print_medians(const struct timings* timings) {
  const size_t runs = (size_t)timings->runs;
  for (int p = 0; p < timings->programs; ++p) {
    double* mine = timings->of_runs + (size_t)p * runs;
    qsort(mine, runs, sizeof *mine, by_value);
    const double median =
        runs % 2 ? mine[runs / 2] : (mine[runs / 2 - 1] + mine[runs / 2]) / 2;
    if (printf("%.0f\n", median) < 0) {
      break;
    }
  }
  if (ferror(stdout) || fflush(stdout) != 0) {
    (void)fputs("spawn_timer: cannot write the medians\n", stderr);
    return 1;
  }
  return 0;
}

int main(int argc, char** argv) {
  if (argc < 3) {
    (void)fputs("usage: spawn_timer RUNS PROGRAM...\n", stderr);
    return 2;
  }
  char* end = NULL;
  const long runs = strtol(argv[1], &end, 10);
  if (end == argv[1] || *end != '\0' || runs < 1 || runs > most_runs) {
    (void)fputs("spawn_timer: RUNS must be a whole number from 1 to 9999999\n",
                stderr);
    return 2;
  }
  const struct timings timings = {
      .programs = argc - 2,
      .runs = (int)runs,
      .of_runs = malloc(sizeof(double) * (size_t)runs * (size_t)(argc - 2)),
  };
  if (timings.of_runs == NULL) {
    (void)fputs("spawn_timer: not enough memory for the times\n", stderr);
    return 2;
  }
  int status = time_quietly(&timings, argv + 2);
  if (status == 0) {
    status = print_medians(&timings);
  }
  free(timings.of_runs);
  return status;
}
