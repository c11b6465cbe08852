#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "board/kit/xml.h"
#include "board/kit/xml_writer.h"
#include "engine/routine/routine.h"

namespace tilenook {

// A reaction with a state of its own, which the session record keeps.
class IReactionProvider {
 public:
  // The kinds that a record can bring back, by their ClassName.
  static inline std::map<std::string, std::function<std::shared_ptr<IReactionProvider>()>> kinds;

  virtual ~IReactionProvider() = default;

  virtual std::string ClassName() const = 0;
  virtual std::function<Routine()> GetReactorLogic() = 0;
  virtual void Serialize(XmlWriter::Element element) const = 0;
  virtual void Deserizalie(XmlElement element) = 0;
};

}  // namespace tilenook
