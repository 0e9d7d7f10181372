#include "server/backend/committer.h"

#include <future>
#include <utility>

namespace dicehaven::server {

Committer::Committer(Database& database, std::function<void()> on_rollback)
    : database_(database), on_rollback_(std::move(on_rollback)), thread_([this] {
        for (auto jobs = AwaitJobs(); !jobs.empty(); jobs = AwaitJobs()) Commit(jobs);
      }) {}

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

void Committer::Commit(const std::vector<Job>& jobs) {
  std::vector<std::exception_ptr> failures;
  try {
    database_.Run("BEGIN");
    for (const Job& job : jobs) failures.push_back(Attempt(job));
    database_.Run("COMMIT");
  } catch (const DatabaseError&) {
    failures.assign(jobs.size(), std::current_exception());
    database_.Abandon();
    on_rollback_();
  }
  for (size_t i = 0; i < jobs.size(); ++i) jobs[i].done(failures[i]);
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
    database_.Run("ROLLBACK TO job");
  }
  database_.Run("RELEASE job");
  return failure;
}

}  // namespace dicehaven::server
