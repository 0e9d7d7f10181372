/*
 * Runs jobs in batches, each batch in one transaction and each job in a savepoint of its own.
 * Submit queues a job, the database's thread takes all that wait and commits them, and the
 * teller's thread then calls their done.
 */
#include "server/backend/committer.h"

#include <future>
#include <utility>

namespace dicehaven::server {

Committer::Committer(Database& database, std::function<void()> on_rollback)
    : database_(database),
      on_rollback_(std::move(on_rollback)),
      teller_([this](std::stop_token stop) { Tell(stop); }),
      thread_([this] {
        for (auto jobs = AwaitJobs(); !jobs.empty(); jobs = AwaitJobs()) Commit(std::move(jobs));
      }) {}

// Only asks for the stop. The members' destructors then join the database's thread first and the
// teller after it.
Committer::~Committer() {
  const std::lock_guard lock(mutex_);
  stopping_ = true;
  wake_.notify_one();
}

void Committer::Submit(Job job) {
  {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(job));
  }
  wake_.notify_one();
}

// Must not be called from a job's work or done: it would wait for a thread that is itself waiting.
void Committer::Run(std::function<void()> work) {
  const auto outcome = std::make_shared<std::promise<std::exception_ptr>>();
  Submit({std::move(work), [outcome](std::exception_ptr failure) { outcome->set_value(failure); }});
  if (const auto failure = outcome->get_future().get()) std::rethrow_exception(failure);
}

std::vector<Committer::Job> Committer::AwaitJobs() {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
  return std::exchange(waiting_, {});
}

void Committer::Commit(std::vector<Job> jobs) {
  std::vector<std::exception_ptr> failures;
  try {
    database_.Run("BEGIN");
    for (const Job& job : jobs) failures.push_back(Attempt(job));
    database_.Run("COMMIT");
  } catch (const DatabaseError&) {
    // A database error undoes the whole batch, so every job gets it, including those that had
    // succeeded or were not yet tried.
    failures.assign(jobs.size(), std::current_exception());
    database_.Abandon();
    on_rollback_();
  }
  {
    const std::lock_guard lock(told_mutex_);
    untold_.emplace_back(std::move(jobs), std::move(failures));
  }
  told_wake_.notify_one();
}

// Stops only once every batch has been told, which the database's thread has all handed over before then.
void Committer::Tell(std::stop_token stop) {
  for (;;) {
    std::vector<Outcomes> batches;
    {
      std::unique_lock lock(told_mutex_);
      told_wake_.wait(lock, stop, [this] { return !untold_.empty(); });
      // A stop ends the wait, but batches still untold are told first.
      if (untold_.empty()) return;
      batches = std::exchange(untold_, {});
    }
    for (auto& [jobs, failures] : batches) {
      for (size_t i = 0; i < jobs.size(); ++i) jobs[i].done(failures[i]);
    }
  }
}

std::exception_ptr Committer::Attempt(const Job& job) {
  std::exception_ptr failure;
  database_.Run("SAVEPOINT job");
  try {
    job.work();
  } catch (const DatabaseError&) {
    throw;  // A full or failing disk may have ended the whole transaction.
  } catch (const std::exception&) {
    failure = std::current_exception();
    // This undoes the job's writes but leaves the savepoint open, so the release below is needed
    // either way.
    database_.Run("ROLLBACK TO job");
  }
  database_.Run("RELEASE job");
  return failure;
}

}  // namespace dicehaven::server
